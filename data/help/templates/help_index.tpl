<h2>Vorn Baseball In-game Help</h2>
<p>Press F1 on any page or dialog, or its Help button, to see the help of what is shown. The main menu's "HELP (F1)" does the same, and "Help Index" opens this page.</p>
<p>The links below lead to every help page, grouped by kind.</p>
[%TOC]
