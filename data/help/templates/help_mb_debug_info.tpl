<h2>Debug information</h2>
<p>This box shows technical details the program collected about a problem, such as the part of the program that found it. The same text is written into the program's log file.</p>
<p>Copy the text if you want to report the problem. OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
