<h2>The Live Game: Network</h2>
<p>The "Network" tab of an online league game played by two managers: who is connected and whose turn it is.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
