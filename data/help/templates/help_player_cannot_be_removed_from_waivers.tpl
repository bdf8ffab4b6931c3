<h2>Irrevocable waivers</h2>
<p>The box says "The player cannot be removed from waivers since he is on irrevocable waivers!" and another club has claimed him.</p>
<p>OK closes the box; the claim goes through.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
