<tr><td>
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="l" colspan="5">[%SUBLEAGUE_TITLE]</td></tr>
