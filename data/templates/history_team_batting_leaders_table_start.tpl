<table class="leaders" width="100%" cellspacing="4">
<tr><td class="l">Best Seasons: [%Text1]</td><td class="l">Best Careers: [%Text2]</td></tr>
