<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="2">[%Title]</td></tr>
