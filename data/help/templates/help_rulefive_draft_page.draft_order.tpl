<h2>Rule 5 Draft: Draft Order</h2>
<p>The order of the Rule 5 draft.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
