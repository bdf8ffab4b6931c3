<table class="menu" width="100%"><tr><td><a href="[%LINK]">[%TEXT]</a></td></tr></table>
