<table class="block" width="100%" cellspacing="4">
<tr><td class="h2" colspan="5">[%Title]</td></tr>
