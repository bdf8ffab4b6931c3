<h2>League Configuration</h2>
<p>The structure editor of one league: one list shows its sub-leagues, their divisions and each division's teams. Division and team names are typed in place; "Add Subleague", "Add Division" and "Add Team" add parts, "Delete Subleague", "Delete Division" and "Remove Team" take them away, "Move Team" moves a team to another division or league, and "Import Hist. Team" brings a team of a historical season into a division ("Historical Team Import Options").</p>
<p>Changes are possible only while the league is in its preseason or off-season, and in an online league only for the commissioner. "Generate Schedule" makes the league's schedule again for the new structure ("Schedule generated!"). "Select League" in the title switches to another league.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
