<h2>Update human manager pictures</h2>
<p>The program asks before it brings the pictures of every human manager up to date: a picture whose face, age, club or uniform changed since it was made is made again, and a manager without a picture gets one. "Force Update" makes every picture again, changed or not.</p>
<p>"Yes" goes ahead; a progress box shows how far it has come, and Escape stops it after the person it is working on. "No" leaves every picture as it is.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
