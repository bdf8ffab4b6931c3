<table class="bottomline" width="100%"><tr><td>Generated on [%VERSION] - [%FILENAME]</td><td>[%SOURCE]</td></tr></table>
