<table class="breaking" width="100%" cellspacing="0" cellpadding="4">
<tr><td class="boxtitle" colspan="2">Breaking News</td></tr>
