<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>
