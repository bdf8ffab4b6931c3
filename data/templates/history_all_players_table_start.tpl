<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td>Letter</td><td>Players with the Most Value</td></tr>
