<h2>The Live Game: Webcast</h2>
<p>The webcast tab follows the game as a plain account: the score by innings, the batter and pitcher, the bases and the play-by-play, without the ballpark's picture.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
