<h3>[%DIVISION_TITLE]</h3>
<table class="data">
<tr><th class="l">Team</th><th>W</th><th>L</th><th>PCT</th><th>GB</th><th>Pyt.Rec</th><th>Diff</th><th>Home</th><th>Away</th><th>XInn</th><th>1Run</th><th>M#</th><th>Streak</th><th>Last10</th></tr>