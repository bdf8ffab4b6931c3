<h2>Nation: Overview</h2>
<p>The "Nation Profile" tab shows the nation: its "Name" and "Abbreviation", its "Estimated Population", the quality of its baseball programme ("Baseball Program Quality"), the "Number of Active Professional Players" born there, and the "Number of Leagues" and "Number of Teams" it holds, with its cities.</p>
<p>The commissioner changes the nation on the "Nation Editor" tab, which also adds new nations.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
