<h2>Open config folder</h2>
<p>The box warns before the program's configuration folder is opened in the desktop's file manager: the settings in these files can be changed with any text editor, but they can have a huge effect on the game, and most users never need to touch them.</p>
<p>"OK" opens the folder, "Cancel" leaves it closed.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
