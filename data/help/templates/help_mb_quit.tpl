<h2>Quit Program</h2>
<p>The box "Quit Program" asks "Are you sure you want to quit the program?". It appears when you choose "Exit Game" on the start screen or "Quit" in the main menu's Game menu, press Escape on the start screen, or close the program's window.</p>
<ul><li>"Yes" ends the program. The open game is saved first, together with your bookmarks and the list of recently visited pages, so "Continue Game" brings you back to it on the next start.</li><li>"No" (or Escape) closes the box and leaves you where you were.</li><li>"Help" opens this page.</li></ul>
<p>A game is saved as a whole set of files or not at all, so the saved game is always either the old one or the new one, never a mix.</p>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
