<table class="leaders" width="100%" cellspacing="4"><tr><td width="50%">[%BATTING]</td><td width="50%">[%PITCHING]</td></tr></table>
