<table class="menu letters" width="100%"><tr><td>[%Menu]</td></tr></table>
