<h2>Expansion problem</h2>
<p>The expansion could not be carried out as set up in the "Expansion" dialog, for example because the new teams would leave a sub-league or division with an uneven number of teams or the new teams lack names.</p>
<p>Read the text for what is wrong, close the box with OK and change the expansion settings; nothing has been added to the league yet.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
