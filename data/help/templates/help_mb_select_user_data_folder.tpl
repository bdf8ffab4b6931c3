<h2>Select the user data folder</h2>
<p>The user data folder is where the program keeps its data of your own, such as pictures and templates. The folder chosen must be named "data"; another folder is refused with "Please select a folder named 'data'!"</p>
<p>When the folder has been changed the box "User data folder changed" asks you to close the game and move all files from the old folder to the new one. OK closes the box.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
