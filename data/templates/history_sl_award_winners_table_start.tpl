<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="4">Award Winners</td></tr>
