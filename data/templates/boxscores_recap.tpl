<table class="recap" width="100%">
<tr><td class="subject"><!--RECAP_SUBJECT_START-->[%SUBJECT]<!--RECAP_SUBJECT_END--></td></tr>
<tr><td class="text"><!--RECAP_TEXT_START-->[%RECAP]<!--RECAP_TEXT_END--></td></tr>
</table>