<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2"></td><td class="h2" colspan="9">[%TITLE1]</td><td class="h2" colspan="9">[%TITLE2]</td></tr>
<tr class="hd"><td>Statistic</td><td>Team</td><td>Value</td><td>Year</td><td>Team</td><td>Value</td><td>Year</td><td>Team</td><td>Value</td><td>Year</td><td>Team</td><td>Value</td><td>Year</td><td>Team</td><td>Value</td><td>Year</td><td>Team</td><td>Value</td><td>Year</td></tr>
