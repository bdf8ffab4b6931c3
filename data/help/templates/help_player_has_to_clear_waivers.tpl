<h2>Clear waivers first</h2>
<p>The player has to clear waivers first: "This player has to clear waivers before he can be taken off the secondary (40-man) roster." The box suggests putting him on waivers and designating him for assignment.</p>
<p>OK closes the box. Choose "Waive &amp; Designate for Assignment" from his action menu.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
