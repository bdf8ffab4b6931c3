<h2>Customize Playoffs</h2>
<p>Decides who qualifies for the league's playoffs and how they are played. The upper part lists every division of each sub-league with one box per final place ("1st", "2nd" ...), and a "Wildcards" block for the best clubs that finish below the places you ticked: tick the places that qualify. The number of qualified teams has to be a power of two (2, 4, 8, 16 ...); until it is, "Confirm" stays disabled.</p>
<p>The lower part pairs the first round ("Position" pairs by the places ticked, "Seeding" by the clubs' records) and gives each round its name, its series length and its home and away pattern. Choosing a team for a slot that another slot holds swaps the two. Every change is stored in the league at once; "Confirm" keeps the first-round pairings shown. "Reset &amp; Cancel" goes back to the playoffs the league's structure gives and switches the custom playoffs off.</p>
<p>F1 or the dialog's Help button opens this page; Escape closes the dialog like its Cancel button.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
