<h2>New Game: Ai</h2>
<p>The "AI Options": how the computer runs the clubs that no human manages. The "AI Trading Frequency" says how often computer clubs trade, the "AI Player Evaluation Options" how they value players ("Current Year Stats Weight", "Favor Prospects" or "Favor Veterans"), and the "Financial Modifiers" how freely they spend.</p>
<p>The same options are on the game setup page once the game runs.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
