<table class="leaders" width="100%" cellspacing="4">
<tr><td class="h2" colspan="2">Standings</td></tr>
