<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="h2" colspan="6">[%TITLE]</td></tr>
<tr class="hd"><td class="hsn">#</td><td class="hsc">Team</td><td class="hsn">W</td><td class="hsn">L</td><td class="hsn">PCT</td><td class="hsn">GB</td></tr>
