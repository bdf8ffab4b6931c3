<h2>Replace a Saved View or Filter</h2>
<p>A table's view or filter was to be saved under a name that is already taken. "Yes" replaces the saved one with the table's current view or filter; "No" goes back to the name, so another can be typed and nothing saved is lost.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
