<h3>[%DIVISION_TITLE]</h3>
<table class="data">
<tr class="hd"><td class="l">Team</td><td>W</td><td>L</td><td>PCT</td><td>GB</td><td>Pyt.Rec</td><td>Diff</td><td>Home</td><td>Away</td><td>XInn</td><td>1Run</td><td>M#</td><td>Streak</td><td>Last10</td></tr>