<table class="block" width="100%">
<tr><td class="h2">[%SUBLEAGUE_TITLE]</td></tr>
<tr><td>
