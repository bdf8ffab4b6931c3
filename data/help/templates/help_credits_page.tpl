<h2>Credits</h2>
<p>The credits page names the people who made the program on two tabs: "Credits" lists the lead developers, the additional coding, the artwork, the product manager and the beta testing and text team, and the libraries and data the program is built with; "Special Thanks" names everyone else the developers thank.</p>
<p>The page only shows; a tab click shows the other list.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
