<h2>The Start Screen</h2>
<p>The start screen is the first screen of the program. From here a new game is created, a stored game is loaded, the preferences are set and the program is left.</p>
<ul><li>"New Game" creates a new game step by step.</li><li>"Load Game" opens a stored game.</li><li>"Preferences" sets how the program looks, sounds and behaves.</li><li>"Exit Game" ends the program (Escape asks the same question).</li></ul>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
