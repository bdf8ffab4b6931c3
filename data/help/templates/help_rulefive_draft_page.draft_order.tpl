<h2>Rule 5 Draft: Draft Order</h2>
<p>The order and the state of the Rule 5 draft, which takes place on the day of its event in the off-season: the clubs pick in this order, each taking one of the players the other clubs left unprotected, or passing.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
