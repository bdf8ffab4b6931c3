<h2>Spring Training: Player Stats Pitching</h2>
<p>The "Spring Pitching Leaders" tab shows the leader boards of the league's pitchers over the spring training games only.</p>
<p>"Players:" chooses "Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies" or "All Pitchers"; a click on a name opens the pitcher's page.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
