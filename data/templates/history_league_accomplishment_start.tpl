<table class="menu submenu" width="100%"><tr><td>[%SUB_MENU]</td></tr></table>
<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd"><td class="hsc">Player</td><td class="hsd">Date</td><td class="hsc [%ALIGN]">[%VALUE_CAPTION]</td></tr>
