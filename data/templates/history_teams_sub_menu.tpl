<table class="menu teams" width="100%"><tr><td>[%Menu]</td></tr></table>
