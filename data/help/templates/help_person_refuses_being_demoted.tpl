<h2>Refuses to be demoted</h2>
<p>The player or staff member refuses to be demoted: "The player refuses to be demoted!" or "The person refuses to being demoted!" A veteran may refuse an assignment to the minors.</p>
<p>OK closes the box; he stays where he is. Release him, trade him or keep him.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
