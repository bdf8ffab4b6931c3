<table class="box sortable" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="3">[%TITLE]</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Team</td><td class="hs[%SORTCODE]">Value</td></tr>
