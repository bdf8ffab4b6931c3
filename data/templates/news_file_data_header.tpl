<table class="news" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2">[%DATE]</td></tr>
