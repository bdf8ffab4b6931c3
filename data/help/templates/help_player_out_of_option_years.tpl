<h2>Out of option years</h2>
<p>The player is out of option years: "The player is out of option years and has to clear waivers before he can be demoted!" (or "has to be put on waivers first!"). Other clubs get the chance to claim him first.</p>
<p>OK closes the box. Put him on waivers from his action menu; once he clears them he can be sent down.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
