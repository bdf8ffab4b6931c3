<table class="menu submenu" width="100%"><tr><td>[%Link1] | [%Link2] | [%Link3]</td></tr></table>
