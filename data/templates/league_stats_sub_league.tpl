<table class="block" width="100%"><tr><td class="h2">[%SUBLEAGUE_TITLE]</td></tr>
<tr><td>[%BATTING_LEADERS]</td></tr>
<tr><td>[%PITCHING_LEADERS]</td></tr>
<tr><td>[%BATTING_STATS]</td></tr>
<tr><td>[%PITCHING_STATS]</td></tr>
</table>
