<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2"></td><td class="h2" colspan="3">[%TITLE1]</td><td class="h2" colspan="2">[%TITLE2]</td></tr>
<tr><td></td><td class="l" colspan="3">[%Text1]</td><td class="l" colspan="2">[%Text2]</td></tr>
<tr class="hd"><td>Statistic</td><td>Player</td><td>Year</td><td>Value</td><td>Player</td><td>Value</td></tr>
