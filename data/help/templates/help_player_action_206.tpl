<h2>Staff action 206</h2>
<p>This number belongs to no entry of the staff action menu at present; nothing in the program opens it.</p>
<p>The entries of the menu are described on the pages of the Help Index under "Staff actions".</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
