<table class="block" width="100%" cellspacing="4">
<tr><td class="boxtitle" colspan="3">[%DIVISION_TITLE]</td></tr>
