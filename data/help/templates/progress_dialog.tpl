<h2>Progress</h2>
<p>Shows how far a long task has come, such as saving or loading a game, writing the report pages or creating a new game: the bar fills as the work goes on, and its line says what is being done. The program waits for the task to end; a task that can be stopped offers Cancel.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
