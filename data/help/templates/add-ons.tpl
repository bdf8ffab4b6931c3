<h2>Add-Ons</h2>
<p>Add-ons are extra files for the program, such as logos, pictures and skins.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
