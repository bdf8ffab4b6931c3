<h2>League Standings</h2>
<p>The standings of the current league: one table per sub-league, side by side, with a header row per division and one row per club, ordered by games behind.</p>
<p>The columns are the wins (W), losses (L), the winning percentage (PCT), the games behind the division leader (GB), the games played (G), the record of the last ten games (Last 10), the current streak of wins or losses (Streak) and the magic number (Magic #), how many wins of the leader or losses of the second club decide the division.</p>
<p>The check box in the title bar switches every standings page to the leaders layout, which shows only the leading clubs, until the program ends.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
