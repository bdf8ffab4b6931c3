<h2>Enter a Text</h2>
<p>The program asks for a text, such as a name for a bookmark, a saved view or filter, or a renamed game. Type it into the field and press Ok or Return; Cancel or Escape leaves everything as it was. The field takes at most as many characters as the name may have.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
