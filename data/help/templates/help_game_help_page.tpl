<h2>Help</h2>
<p>The help page of the content area. The help itself opens with F1 on any page or dialog, with the main menu's "HELP (F1)" for the page shown, and with "Help Index" for the list of every help page; the help window's Back and Forward move between the help pages seen, and "Open in external Browser..." shows the page in the desktop's browser.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
